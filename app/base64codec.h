#ifndef APP_BASE64CODEC_H
#define APP_BASE64CODEC_H

#include <QString>

// Base64 of Latin-1 text. The decoded text ends at the first zero byte.
class Base64Codec
{
public:
    QString encode(const QString &text) const;
    QString decode(const QString &base64) const;
};

#endif
