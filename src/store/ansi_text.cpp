#include "store/ansi_text.h"

#include <array>

namespace ansi {
namespace {

// Code points of bytes 0x80..0x9F. The five bytes Windows-1252 leaves
// undefined map to the C1 control with the same number, as Windows does, so
// that every byte survives a read and a write unchanged.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return 0x80 + i;
  return -1;
}

} // namespace

QString decode(const QByteArray &bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    out.append(u >= 0x80 && u < 0xA0 ? QChar(kHigh[u - 0x80]) : QChar(u));
  }
  return out;
}

QByteArray encode(const QString &text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) {
    const int b = byteFor(c);
    out.append(static_cast<char>(b < 0 ? '?' : b));
  }
  return out;
}

bool canEncode(const QString &text) {
  for (QChar c : text)
    if (byteFor(c) < 0) return false;
  return true;
}

QByteArray field(const QString &text, int width) {
  QByteArray bytes = encode(text.left(width));
  bytes.append(QByteArray(width - bytes.size(), ' '));
  return bytes;
}

QString padded(const QString &text, int width) {
  return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString trimRight(const QString &text) {
  int end = text.size();
  while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.left(end);
}

QString shownText(const QString &stored) {
  const qsizetype end = stored.indexOf(QChar(0));
  return end < 0 ? stored : stored.left(end);
}

} // namespace ansi
