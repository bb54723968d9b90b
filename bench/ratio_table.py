#!/usr/bin/env python3
"""Prints one table of the paired benchmarks from their JSON outputs."""
import json
import sys

EXTRA = [("subject_peak_MB", "floor_peak_MB", "peak MB"), ("subject_stall_ms", "floor_stall_ms", "stall ms"),
         ("subject_key_ms", "floor_key_ms", "key ms"), ("subject_loaded_ms", "floor_loaded_ms", "loaded ms"),
         ("subject_close_peak_MB", "floor_close_peak_MB", "close peak MB"),
         ("subject_close_ms", "floor_close_ms", "close stall ms"),
         ("subject_cpu_ms", "floor_cpu_ms", "CPU ms"), ("subject_libraries", "floor_libraries", "libraries"),
         ("subject_first_frame_ms", "floor_first_frame_ms", "first frame ms"),
         ("subject_snapshot_ms", "floor_snapshot_ms", "snapshot whole ms vs floor's frame")]


def number(v):
    return f"{v:.4g}" if abs(v) < 1e4 else f"{v:.0f}"


rows = [("Figure", "Unit", "Subject", "Floor", "Ratio", "Goal", "Also")]
for path in sys.argv[1:]:
    with open(path) as f:
        data = json.load(f)
    for b in data.get("benchmarks", []):
        if "ratio" not in b:
            if b.get("error_occurred"):
                rows.append((b["name"].split("/")[0], "", "", "", "error", "", b.get("error_message", "")))
            continue
        goal = b.get("goal", 0)
        also = ", ".join(f"{label} {number(b[s])} vs {number(b[f])}" for s, f, label in EXTRA if s in b)
        if "goal_slowest" in b:  # a bound on every sample, the slowest included
            bound = b["goal_slowest"]
            ratio = number(b["ratio"]) + (" ok" if b["subject_max"] <= bound else " over")
            goal_text = f"slowest {number(b['subject_max'])} <= {number(bound)}"
        elif "goal_subject" in b:  # a bound on the subject itself, not on the ratio
            bound = b["goal_subject"]
            ratio = number(b["ratio"]) + (" ok" if b["subject"] <= bound else " over")
            goal_text = f"subject <= {number(bound)}"
        else:
            verdict = "" if not goal else (" ok" if b["ratio"] <= goal else " over")
            ratio = number(b["ratio"]) + verdict
            goal_text = f"<= {number(goal)}" if goal else "-"
        rows.append((b["name"].split("/")[0], b.get("label", ""), number(b["subject"]), number(b["floor"]),
                     ratio, goal_text, also))

widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
for k, r in enumerate(rows):
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    if k == 0:
        print("  ".join("-" * w for w in widths))
