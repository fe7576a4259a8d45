// Stands in for the cloud transfer library: refuses a document that holds
// "refuse" and records every document it was given in "sent.txt".
#include <cstdio>
#include <cstring>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT const char *Kd_saveProgramResult(const char *a, const char *b, const char *doc)
{
    if (FILE *f = std::fopen("sent.txt", "a")) {
        std::fprintf(f, "%s|%s|%s\n", a, b, doc);
        std::fclose(f);
    }
    return std::strstr(doc, "refuse") ? "Status: ErrorOnSave (refused)" : "Saved";
}
