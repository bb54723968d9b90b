#pragma once
// The names of the properties that carry what only this program uses.

namespace vcard {
inline constexpr char kColourProperty[] = "X-TELVARIN-COLOR"; // value: the stored 0x00BBGGRR in hex
inline constexpr char kPlaceProperty[] = "X-TELVARIN-PLACE";  // value: group;slot
inline constexpr char kEntryProperty[] = "X-TELVARIN-ENTRY";  // value: index;colour, in an item group
inline constexpr char kNotesProperty[] = "X-TELVARIN-NOTES";  // value: the notes file's bytes, base64
inline constexpr char kLabelProperty[] = "X-ABLABEL";         // an item group's label, as Apple writes it
} // namespace vcard
