/*
 * Loads a shared library only after checking its ELF headers by hand. open() first releases
 * whatever it held, refuses a path that does not start with a slash, lets fileProblem() examine
 * the file, and only then calls dlopen. The first check that fails supplies the error text, and
 * the handle stays null. resolve() looks names up in the handle that open() left, until close() or
 * the destructor releases it, so addresses it returned must not be used after that.
 */
#include "platform/sharedlibrary.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

#if defined(__x86_64__)
constexpr int machine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int machine = EM_AARCH64;
#elif defined(__i386__)
constexpr int machine = EM_386;
#elif defined(__arm__)
constexpr int machine = EM_ARM;
#else
// On an architecture not listed above, headerProblem() leaves out the machine comparison and
// checks only class and byte order.
constexpr int machine = EM_NONE;
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char byteOrder = ELFDATA2LSB;
#else
constexpr unsigned char byteOrder = ELFDATA2MSB;
#endif

constexpr unsigned char elfClass = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;

bool readAt(int fd, void *destination, size_t count, off_t offset)
{
    // A short read counts as failure, so a structure that runs past the end of the file is never
    // taken as complete.
    return pread(fd, destination, count, offset) == static_cast<ssize_t>(count);
}

std::string headerProblem(const ElfW(Ehdr) & header)
{
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file";
    if (header.e_ident[EI_CLASS] != elfClass || header.e_ident[EI_DATA] != byteOrder
        || (machine != EM_NONE && header.e_machine != machine))
        return "built for another kind of machine";
    if (header.e_type != ET_DYN)
        return "not a shared library";
    // segmentProblem() steps through the table in units of this size, so another entry size would
    // make it read the wrong bytes.
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
        return "damaged: no valid program header table";
    return {};
}

std::string segmentProblem(int fd, const ElfW(Ehdr) & header, uint64_t fileSize)
{
    const uint64_t tableEnd = header.e_phoff + uint64_t(header.e_phnum) * sizeof(ElfW(Phdr));
    // The first test also covers a wrapped sum: once e_phoff is within the file, adding the small
    // table size cannot overflow.
    if (header.e_phoff > fileSize || tableEnd > fileSize)
        return "cut short: its program header table ends past the end of the file";
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment {};
        if (!readAt(fd, &segment, sizeof segment, off_t(header.e_phoff + i * sizeof segment)))
            return "cannot be read";
        if (segment.p_type != PT_LOAD)
            continue;
        // Subtracting instead of adding keeps a huge p_filesz from wrapping around. With a file of
        // 4096 bytes, offset 4000 and size 200, 200 exceeds the remaining 96, and the text names
        // byte 4200.
        if (segment.p_offset > fileSize || segment.p_filesz > fileSize - segment.p_offset)
            return "cut short: a loadable segment ends at byte "
                + std::to_string(segment.p_offset + segment.p_filesz) + " of a file of "
                + std::to_string(fileSize) + " bytes";
    }
    return {};
}

// Why the file cannot be loaded as a shared library of this machine, or an empty
// text. Loading a file whose segments reach past its end would fault inside the
// loader when the missing pages are touched, so that is refused beforehand.
std::string fileProblem(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    std::string problem;
    struct stat info {
    };
    ElfW(Ehdr) header {};
    // A failed read may still have filled the start of the zeroed header, so a short file that
    // begins with the ELF magic is reported as cut short and another as not ELF.
    if (fstat(fd, &info) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        problem = "not a file";
    else if (!readAt(fd, &header, sizeof header, 0))
        problem = std::memcmp(&header, ELFMAG, SELFMAG) == 0 || info.st_size == 0
            ? "cut short: the file ends inside its ELF header"
            : "not an ELF file";
    else
        problem = headerProblem(header);
    if (problem.empty())
        problem = segmentProblem(fd, header, static_cast<uint64_t>(info.st_size));
    ::close(fd);
    return problem;
}

} // namespace

SharedLibrary::~SharedLibrary()
{
    close();
}

bool SharedLibrary::open(const std::string &absolutePath)
{
    close();
    if (absolutePath.empty() || absolutePath[0] != '/') {
        error_ = "not an absolute path: " + absolutePath;
        return false;
    }
    const std::string problem = fileProblem(absolutePath);
    if (!problem.empty()) {
        error_ = absolutePath + ": " + problem;
        return false;
    }
    // RTLD_NOW binds the functions at once, so an unresolved one fails here and not at its first
    // call.
    handle_ = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // dlerror() clears the message it returns, so it is called once and the result kept.
        const char *why = dlerror();
        error_ = why ? why : "cannot load " + absolutePath;
        return false;
    }
    error_.clear();
    return true;
}
void SharedLibrary::close()
{
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

void *SharedLibrary::resolve(const char *name) const
{
    // The test matters because glibc takes a null handle as RTLD_DEFAULT and would search the
    // whole process.
    return handle_ ? dlsym(handle_, name) : nullptr;
}

} // namespace platform
