/*
 * Converts text between Windows-1252 bytes and QString one character at a time, through the
 * byte-to-code-point and code-point-to-byte functions of vb/Cp1252.h.
 */
#include "gui/Cp1252.h"

#include "vb/Cp1252.h"

namespace gui {

QString fromCp1252(std::string_view bytes) {
    // Each byte becomes exactly one UTF-16 unit, so the string is as long as the byte count.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t k = 0; k < bytes.size(); ++k)
        out[k] =
            QChar(static_cast<char16_t>(vb::Cp1252CodePoint(static_cast<unsigned char>(bytes[k]))));
    return text;
}

std::string toCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        // A surrogate pair yields one '?' and its low half is skipped; a lone surrogate goes to
        // Cp1252Byte like any other unit.
        if (c.isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate()) {
            bytes.push_back('?');  // one character outside the basic plane
            ++k;
            continue;
        }
        bytes.push_back(vb::Cp1252Byte(c.unicode()));
    }
    return bytes;
}

}  // namespace gui
