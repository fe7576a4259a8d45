// Connection to NOAH and the launch: NOAH's language, the launch information
// and the documents it launched with.
#include "noah/noah.h"

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "noah/noahhost.h"

// Stops at the first nonzero code from connect or checkModuleConnected, before a timer runs. After
// that the timers keep running even when the launch fails, and negative launch information still
// returns 0, because the connection itself stands.
int Noah::connectToNoah()
{
    int result = connect();
    if (result != 0)
        return result;
    result = checkModuleConnected();
    if (result != 0)
        return result;
    eventTimer.start(5000);
    callBackTimer.start(5000);
    polling = true;
    languageFromLaunch();
    const int launchInfo = getLaunchInfo();
    if (launchInfo < 0)
        return 0;
    switch (launchInfo) {
    case 0:
        return handleLaunch();
    case 1:
        return handleLaunchActions();
    case 2:
        return 0;
    default:
        return -2;
    }
}

void Noah::languageFromLaunch()
{
    const int languageId = getLanguageId();
    const QString code = languageCodeMap().value(languageId);
    // An id outside the map gives an empty code. A code the host does not list falls back to
    // English, with the message unless the id is 0.
    if (host.availableLanguages().contains(code)) {
        if (code != host.currentLanguage())
            host.changeLanguage(code);
        return;
    }
    host.changeLanguage("en");
    if (languageId != 0)
        glb_data.screens().information("NoahLaunchLang", tr("Noah language not supported"),
            tr("The current language in Noah is not supported. Language set to default."), false);
}

int Noah::handleLaunch()
{
    int kind = -1;
    int second = -1;
    int side = -1;
    const int result = checkPatientDataFromLaunch(&kind, &second, &side);
    if (result != 0)
        return result;
    // Kind 0 loads just the audiogram, kind 1 the fitting sides and then the audiogram. Another
    // kind returns 0 and leaves audiogramOnlyLaunch as it was.
    if (kind == 0) {
        audiogramOnlyLaunch = true;
        return loadAudiogram(-1);
    }
    if (kind != 1)
        return 0;
    audiogramOnlyLaunch = false;
    const int loaded = loadLaunchedSides(side);
    return loaded != 0 ? loaded : loadAudiogram(-1);
}

int Noah::handleLaunchActions()
{
    audiogramOnlyLaunch = false;
    int first = -1;
    int side = -1;
    const int result = getActionDataFromLaunch(&first, &side);
    if (result != 0)
        return result;
    // 0 is left, 1 right and 3 both. Other values are refused here because loadFittingFromNoah
    // takes whatever is not 0 as the right ear.
    if (side != 0 && side != 1 && side != 3)
        return -2;
    const int loaded = loadLaunchedSides(side);
    return loaded != 0 ? loaded : loadAudiogram(-1);
}

int Noah::loadLaunchedSides(int side)
{
    if (side != 3)
        return loadFittingFromNoah(side);
    // Both ears: left first, and the right only when the left loaded.
    const int left = loadFittingFromNoah(0);
    return left != 0 ? left : loadFittingFromNoah(1);
}

int Noah::loadFittingFromNoah(int side)
{
    const QString document = side == 0 ? getFittingLeftPrivateData() : getFittingRightPrivateData();
    // With side 3, an empty left document ends the launch with 50: neither the right side nor the
    // audiogram is then loaded.
    if (document.isEmpty())
        return 50;
    return readPrivateFittingXml(document);
}

int Noah::loadAudiogram(int id)
{
    // Ids below 1, such as the launch's -1, ask for the latest audiogram. The screen is redrawn
    // only after a parse that returned 0.
    const QString document = id < 1 ? getLatestAudiogram() : getAudiogramById(id);
    if (document.isEmpty())
        return 52;
    const int result = parseNoahAudiogram(document);
    if (result == 0)
        host.refreshAudiogramScreen();
    return result;
}

int Noah::reloadLatestAudiogram()
{
    return loadAudiogram(-1);
}
