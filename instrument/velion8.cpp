#include "instrument/velion8.h"

#include <QFile>

KRT_WRAPPER_DEFINITIONS(Velion8, "Velion8", KRT_VELION8_ENTRIES)

#define KRT_VELION8_METHOD(...) KRT_WRAPPER_DEFINE(Velion8, __VA_ARGS__)
KRT_VELION8_ENTRIES(KRT_VELION8_METHOD, KRT_WRAPPER_NONE)

namespace
{

// The library copies the path into a buffer of 264 bytes, its zero included.
constexpr int extensionPathBytes = 263;

} // namespace

short Velion8::Set_extension(const QString &path)
{
    bindEntries();
    const wrappercall::Record record { "Velion8::Set_extension: ",
        "Velion8::Set_extension: Driver access ERROR" };
    // In the file system's 8-bit form, which the library opens files by, not in Latin-1.
    const QByteArray bytes = QFile::encodeName(path);
    if (entry_Set_extension && bytes.size() > extensionPathBytes) {
        wrappercall::write(record.file, record.text, QString(), 3);
        return 3;
    }
    return wrappercall::call(entry_Set_extension, record, bytes.constData());
}
