#ifndef PLATFORM_NOAH_ZERLINMODULE_H
#define PLATFORM_NOAH_ZERLINMODULE_H

#include <string>

#include "platform/noah/zerlincontrol.h"
#include "platform/noah/zerlinfolder.h"

namespace zerlin
{

// What a fitting module prepared for one ear before it writes.
struct PreparedSide {
    std::string firstProductName;
    std::string secondProductName;
    std::string publicDocument;
    std::string privateDocument;
    bool hasProducts = false;
    bool hasPublic = false;
    bool hasPrivate = false;
};

// The stand-in's NOAH session: initialised, connected, the prepared data of both
// ears and the text of its last failure, with the folder as NOAH's store. Every
// entry point logs itself to "calls.log"; a result forced in zerlin.ini is
// returned at once and the entry does nothing else. The program calls the
// entries on one thread; the module's own thread only calls the program back.
class ZerlinModule
{
public:
    enum Side { Left = 0, Right = 1 };

    static ZerlinModule &instance();

    int initialize(int manfId, int moduleId);
    int terminate();
    int connect();
    int checkNoah();
    int disconnect();
    int checkPatientDataFromLaunch(int *kind, int *second, int *side);
    int patientName(std::string *name);
    int launchInfo();
    int latestAudiogram(int *id, std::string *xml);
    int audiogramById(int id, std::string *xml);
    int setProductNames(Side side, const std::string *first, const std::string *second);
    int setPublicDocument(Side side, const char *utf8);
    int setPrivateDocument(Side side, const char *utf8);
    int writeData(Side side, int audiogramId);
    int writeBothData(int audiogramId);
    int actionDataFromLaunch(int *first, int *side);
    int launchedPrivateData(Side side, std::string *blob);
    int lastError(std::string *message);
    int setPatient();
    int patientGender(int *gender);
    int languageId(int *language);

private:
    ZerlinModule();
    // The forced result of the entry, or the result of its state checks
    // (1 not initialised, 2 not connected); 0 lets the entry work.
    int gate(const char *entry, bool needsConnection);
    int finish(const std::string &call, int result);
    bool hasPatient() const;
    void store(Side side, int audiogramId);

    ZerlinFolder folder;
    ZerlinControl control;
    bool initialized = false;
    bool connected = false;
    PreparedSide prepared[2];
    std::string lastFailure;
};

} // namespace zerlin

#endif
