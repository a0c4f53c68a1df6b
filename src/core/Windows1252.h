#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace brevicor::Windows1252 {

// Text in the one-byte encoding that older notes and character exports use.
// It is Latin-1 except for 0x80-0x9F, which hold typographic quotes, dashes,
// the euro sign and a few letters; the five bytes the encoding leaves
// undefined there (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
// characters of the same number, so every byte reads as something and
// writes back as itself.
QString decode(QByteArrayView bytes);

// The bytes of a text, or nothing when it holds a character the encoding
// lacks.
std::optional<QByteArray> encode(QStringView text);

} // namespace brevicor::Windows1252
