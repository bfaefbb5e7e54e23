#pragma once
// The program's texts are Windows-1252 bytes (its files, its tables, every caption and cell);
// the screen speaks Unicode. This is the one place where a text crosses between the two, by the
// byte table of vb/Cp1252.h.
//
// Bytes 0x00-0x7F and 0xA0-0xFF are the same code points in both (so the parked-out marks 186
// and 176 show as "º" and "°"); 0x80-0x9F are Windows-1252's own letters and signs ("€",
// "‘", "™", ...). The five bytes that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the control characters of the same number, as Windows itself maps them, so
// every byte survives the round trip. A character that Windows-1252 cannot hold becomes "?".

#include <string>
#include <string_view>

#include <QString>

namespace gui {

QString fromCp1252(std::string_view bytes);
std::string toCp1252(const QString& text);

}  // namespace gui
