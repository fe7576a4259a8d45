// Stand-in of the outside cloud transfer library. The service is a folder store
// (CloudStore); what the library answers follows the texts the program relies
// on. Set through the environment, read at every call:
//   KRT_CLOUD_STORE   the store folder (default "cloud-store" in the working folder)
//   KRT_CLOUD_ACCESS  the access value both credentials must equal (unset: any)
//   KRT_CLOUD_FAULT   comma-separated faults, each "mode" for every entry point or
//                     "Kd_name:mode" for one: "unreachable" (the service cannot be
//                     reached; sessions are still kept locally), "refuse" (saves are
//                     refused), "timeout" (waits 30 s on the platform clock, then
//                     answers as unreachable), "garbage" (bytes that are no text of
//                     the contract), "oversized" (8 MiB and one byte of "x") or
//                     "null" (no text at all).
// Kd_PrepareFile answers its first text; Kd_DecryptFile its first text read as
// Latin-1 and given back in UTF-8. Every call is journalled to "calls.txt" in the store,
// credentials only as whether they were right.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/cloud/cloudstore.h"

// C linkage keeps the names unmangled, and default visibility exports them even when the library
// is built with hidden symbols.
#define CLOUD_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

using cloudstandin::CloudStore;

// Decides which faults reach an entry point: "refuse" touches Save alone, while "unreachable" and
// "timeout" touch RecordQuery, Save and Query.
enum class Kind { RecordQuery, Save, Query, Add, Other };

// An unset variable and an empty one give the same empty text.
std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Built anew on each use, so a changed folder takes effect at the next call.
CloudStore store()
{
    const std::string folder = environment("KRT_CLOUD_STORE");
    return CloudStore(folder.empty() ? "cloud-store" : folder);
}

// Picks the fault mode for one entry point. A named item beats a general one wherever it stands:
// "refuse,Kd_CheckHistory:null" gives "null" for Kd_CheckHistory and "refuse" for the others.
std::string faultFor(const std::string &entry)
{
    std::string mode;
    // The added comma ends the last item, so the loop needs no separate step for it.
    const std::string faults = environment("KRT_CLOUD_FAULT") + ",";
    size_t start = 0;
    for (size_t comma; (comma = faults.find(',', start)) != std::string::npos; start = comma + 1) {
        const std::string item = faults.substr(start, comma - start);
        const size_t colon = item.find(':');
        // A general mode is only remembered, since a named item may still follow; of several
        // general ones the last counts.
        if (colon == std::string::npos)
            mode = item;
        else if (item.compare(0, colon, entry) == 0)
            return item.substr(colon + 1);
    }
    return mode;
}

bool accessGranted(const char *a, const char *b)
{
    const std::string expected = environment("KRT_CLOUD_ACCESS");
    // Without an expected value any pair is accepted; otherwise both credentials must match it.
    return expected.empty() || (expected == a && expected == b);
}

// Writes line breaks as visible escapes, so that a multi-line document does not split its journal
// entry.
std::string escapedForJournal(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

void journal(const std::string &entry, const std::vector<std::string> &arguments)
{
    std::string line = entry;
    // A space follows the entry name and bars separate the arguments, as in "Kd_CheckHistory
    // S1|42".
    for (size_t i = 0; i < arguments.size(); ++i)
        line += (i == 0 ? " " : "|") + escapedForJournal(arguments[i]);
    store().journal(line);
}

std::string unreachableText(Kind kind, const char *why)
{
    // Only a save reports the reason; the queries get the same bare text whatever went wrong.
    if (kind == Kind::Save)
        return std::string("ErrorOnSave: ") + why;
    return "ErrorOnGet";
}

// Runs one entry point: journal, fault, then the work, into the entry's own buffer.
const char *answer(std::string &buffer, const std::string &entry, Kind kind,
    const std::vector<std::string> &arguments, const std::function<std::string()> &work)
{
    // Journalled before the fault is chosen, so calls that fail on purpose are recorded too.
    journal(entry, arguments);
    const std::string fault = faultFor(entry);
    // The kinds that need the service. Add and Other carry on with their work under "timeout" and
    // "unreachable".
    const bool offline = kind == Kind::RecordQuery || kind == Kind::Save || kind == Kind::Query;
    if (fault == "null")
        return nullptr;
    if (fault == "garbage")
        buffer = "\x01\xfe<<garbage&&\xff";
    else if (fault == "oversized")
        buffer = std::string(8 * 1024 * 1024 + 1, 'x');
    else if (fault == "timeout" && offline) {
        // Goes through the platform clock, so a manual clock passes the 30 seconds at once.
        platform::sleepMs(30000);
        buffer = unreachableText(kind, "timed out");
    } else if (fault == "unreachable" && offline)
        buffer = unreachableText(kind, "service unreachable");
    else if (fault == "refuse" && kind == Kind::Save)
        buffer = "ErrorOnSave: refused by the service";
    else
        buffer = work();
    // The pointer refers to the entry's own buffer and holds until the same entry is called again
    // on the same thread.
    return buffer.c_str();
}

std::string credentialsNote(const char *a, const char *b)
{
    return accessGranted(a, b) ? "<access ok>" : "<access refused>";
}

// Escapes character by character, so the ampersand of an entity just written is not escaped again.
std::string xmlText(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Undoes xmlText and also accepts "&apos;". One pass decodes each entity once: "&amp;lt;" becomes
// "&lt;", not "<". An ampersand that starts none of the five is copied as it is.
std::string plainText(const std::string &xml)
{
    static const std::pair<const char *, char> entities[] = { { "&amp;", '&' }, { "&lt;", '<' },
        { "&gt;", '>' }, { "&quot;", '"' }, { "&apos;", '\'' } };
    std::string out;
    for (size_t i = 0; i < xml.size();) {
        bool replaced = false;
        for (const auto &entity : entities) {
            const std::string name = entity.first;
            if (xml.compare(i, name.size(), name) == 0) {
                out += entity.second;
                i += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += xml[i++];
    }
    return out;
}

// Gives the decoded text between two marks. The opening mark must start before "to" and the
// closing mark no later than "to", so a field missing from one program detail is not taken from
// the next. A missing mark gives an empty text, the same as an empty field.
std::string between(const std::string &text, size_t from, size_t to, const std::string &open,
    const std::string &close)
{
    const size_t start = text.find(open, from);
    if (start == std::string::npos || start >= to)
        return std::string();
    const size_t end = text.find(close, start + open.size());
    return end == std::string::npos || end > to
        ? std::string()
        : plainText(text.substr(start + open.size(), end - start - open.size()));
}

// Stores the ear and program data of every program detail; false when the text
// is no program result.
bool storeProgramResult(const std::string &document, int *stored)
{
    // A plain search for both tags, not a parse: text around them does no harm, and a result
    // without any program detail passes with a count of 0.
    if (document.find("<HearingProgramResult>") == std::string::npos
        || document.find("</HearingProgramResult>") == std::string::npos)
        return false;
    CloudStore cloud = store();
    *stored = 0;
    for (size_t at = document.find("<ProgramDetail"); at != std::string::npos;
         at = document.find("<ProgramDetail", at + 1)) {
        // The end of this detail bounds the three field searches below.
        const size_t end = document.find("</ProgramDetail>", at);
        if (end == std::string::npos)
            return false;
        const std::string serial = between(document, at, end, "<Serial>", "</Serial>");
        cloud.setRecord(serial, between(document, at, end, "ear=\"", "\""),
            between(document, at, end, "<ProgramData>", "</ProgramData>"));
        ++*stored;
    }
    return true;
}

// Builds the reply with the same tags that storeProgramResult looks for, so a fetched document can
// be saved again. An unknown serial number gives a plain sentence instead of XML.
std::string recordDocument(const std::string &serial)
{
    std::string ear;
    std::string data;
    if (!store().record(serial, &ear, &data))
        return "No record is stored for this serial number.";
    return "<?xml version='1.0' encoding='UTF-8'?><HearingProgramResult><ProgramResult>"
           "<ProgramDetail ear=\""
        + xmlText(ear) + "\" ><Serial>" + xmlText(serial) + "</Serial><ProgramData>" + xmlText(data)
        + "</ProgramData></ProgramDetail></ProgramResult></HearingProgramResult>";
}

std::string utf8FromLatin1(const std::string &latin1)
{
    std::string out;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += char(c);
        } else {
            // Two bytes carry the upper half of Latin-1: 0xE9 becomes 0xC3 0xA9.
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        }
    }
    return out;
}

// Index 100 names the top-level session, the first of the history.
int storedIndex(int index)
{
    return index == 100 ? 0 : index;
}

// Shared by the two session queries: the store returns both texts and the flag picks the program
// data or the version text.
std::string sessionPart(const std::string &id, int index, bool program)
{
    std::string text;
    std::string version;
    if (!store().session(id, storedIndex(index), &text, &version))
        return "Error: No session found.";
    return program ? text : version;
}

} // namespace

CLOUD_EXPORT const char *Kd_getProgramResult(const char *a, const char *b, const char *serial)
{
    // Each entry has a buffer of its own per thread, so an answer outlives calls to other entries.
    static thread_local std::string buffer;
    return answer(
        buffer, "Kd_getProgramResult", Kind::RecordQuery, { credentialsNote(a, b), serial }, [&] {
            return accessGranted(a, b) ? recordDocument(serial)
                                       : std::string("Error: access denied.");
        });
}

CLOUD_EXPORT const char *Kd_saveProgramResult(const char *a, const char *b, const char *document)
{
    static thread_local std::string buffer;
    return answer(
        buffer, "Kd_saveProgramResult", Kind::Save, { credentialsNote(a, b), document }, [&] {
            int stored = 0;
            // Checked before the document is read, so a refused call stores nothing.
            if (!accessGranted(a, b))
                return std::string("ErrorOnSave: access denied");
            if (!storeProgramResult(document, &stored))
                return std::string("ErrorOnSave: the document is no program result");
            return "Saved " + std::to_string(stored) + " program details.";
        });
}

CLOUD_EXPORT const char *Kd_PrepareFile(const char *a, const char *b)
{
    static thread_local std::string buffer;
    // Only the first argument shapes the answer; the second is just journalled.
    return answer(buffer, "Kd_PrepareFile", Kind::Other, { a, b }, [&] { return std::string(a); });
}

CLOUD_EXPORT const char *Kd_DecryptFile(const char *a, const char *b)
{
    static thread_local std::string buffer;
    return answer(
        buffer, "Kd_DecryptFile", Kind::Other, { a, b }, [&] { return utf8FromLatin1(a); });
}

#ifndef KRT_CLOUD_WITHOUT_HISTORY
CLOUD_EXPORT const char *Kd_CheckHistory(const char *sessionId, const char *serial)
{
    static thread_local std::string buffer;
    return answer(buffer, "Kd_CheckHistory", Kind::Query, { sessionId, serial }, [&] {
        // An empty text from the store is answered as an error, so the caller never gets an empty
        // history.
        const std::string history = store().adjustments(sessionId);
        return history.empty() ? std::string("Error: No history found.") : history;
    });
}
#endif

CLOUD_EXPORT const char *Kd_GetSessionXml(const char *sessionId, const char *serial, int index)
{
    static thread_local std::string buffer;
    return answer(buffer, "Kd_GetSessionXml", Kind::Query,
        { sessionId, serial, std::to_string(index) },
        [&] { return sessionPart(sessionId, index, false); });
}

CLOUD_EXPORT const char *Kd_GetSessionData(
    const char *sessionId, const char *serial, int index, int side)
{
    static thread_local std::string buffer;
    return answer(buffer, "Kd_GetSessionData", Kind::Query,
        { sessionId, serial, std::to_string(index), std::to_string(side) },
        [&] { return sessionPart(sessionId, index, true); });
}

CLOUD_EXPORT const char *Kd_AddFirstSession(
    const char *serial, const char *program, const char *version, int side)
{
    static thread_local std::string buffer;
    return answer(buffer, "Kd_AddFirstSession", Kind::Add,
        { serial, program, version, std::to_string(side) }, [&] {
            CloudStore cloud = store();
            // The history must exist before its first session is added; its id is the answer and
            // the key for later calls.
            const std::string id = cloud.newHistory();
            cloud.addSession(id, program, version);
            return id;
        });
}

CLOUD_EXPORT const char *Kd_AddSessionData(const char *sessionId, const char *serial,
    const char *program, const char *version, int count, int side)
{
    static thread_local std::string buffer;
    return answer(buffer, "Kd_AddSessionData", Kind::Add,
        { sessionId, serial, program, version, std::to_string(count), std::to_string(side) }, [&] {
            CloudStore cloud = store();
            // Unlike Kd_AddFirstSession, this entry creates no history, so an unknown id is
            // refused before anything is added.
            if (!cloud.hasHistory(sessionId))
                return std::string("Error: unknown session.");
            cloud.addSession(sessionId, program, version);
            // The count is echoed from the caller, not taken from the store: id "S1" with count 2
            // answers "S1:2".
            return std::string(sessionId) + ":" + std::to_string(count);
        });
}

#ifndef KRT_CLOUD_WITHOUT_HISTORY
CLOUD_EXPORT const char *Kd_UpdateHistory(
    const char *added, const char *serial, const char *adjustments)
{
    static thread_local std::string buffer;
    return answer(buffer, "Kd_UpdateHistory", Kind::Add, { added, serial, adjustments }, [&] {
        const std::string text = added;
        // Accepts the answer of either add call: "S1:2" is cut to "S1", and an id without a colon
        // stays whole.
        const std::string id = text.substr(0, text.find(':'));
        CloudStore cloud = store();
        if (!cloud.hasHistory(id))
            return std::string("Error: unknown session.");
        cloud.setAdjustments(id, adjustments);
        return id;
    });
}
#endif
