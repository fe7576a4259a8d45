// NOAH's questions to the module and its language changes.
#include "noah/noah.h"

#include <QCoreApplication>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "noah/noahhost.h"

namespace
{

// Returns the ScreenServices code of the pressed button, not a bool, so callers compare it with
// ScreenServices::Yes.
int askYesNo(const QString &key, const QString &title, const QString &text)
{
    return glb_data.screens().question(key, title, text, false, false,
        QCoreApplication::translate("MsgBox", "Yes"), QCoreApplication::translate("MsgBox", "No"));
}

} // namespace

// Windows language ids, matched whole. A regional variant that is not listed, such as 2057 for
// British English, counts as unsupported even though its language is in the map.
QMap<int, QString> Noah::languageCodeMap()
{
    return { { 1031, "de" }, { 1033, "en" }, { 3082, "es" }, { 1036, "fr" }, { 1038, "hu" },
        { 1040, "it" }, { 1042, "ko" }, { 1071, "mk" }, { 2070, "pt" }, { 1049, "ru" },
        { 1052, "sq" }, { 1054, "th" }, { 1090, "tk" }, { 1055, "tr" }, { 2052, "zh" } };
}

void Noah::languageChanged()
{
    // The map is kept in a local because the iterator found points into it; searching the
    // temporary directly would leave the iterator dangling.
    const QMap<int, QString> codes = languageCodeMap();
    const auto found = codes.constFind(getLanguageId());
    if (found != codes.constEnd()) {
        if (found.value() != host.currentLanguage())
            host.changeLanguage(found.value());
        return;
    }
    host.changeLanguage("en");
    glb_data.screens().information("NoahEventLang", tr("Noah language was changed"),
        tr("The current language in Noah is not supported. Language set to default."), false);
}

// Returns 1 to accept and 0 for every answer but Yes. It only reports the decision and disconnects
// nothing itself.
int Noah::askAcceptDisconnect()
{
    host.activateMainWindow();
    const int answer = askYesNo("NoahAcceptToDisconnect", tr("Another module wants to connect."),
        tr("Do you accept to disconnect?"));
    return answer == ScreenServices::Yes ? 1 : 0;
}

int Noah::askAllowPatientSwitch()
{
    host.activateMainWindow();
    const int allowed = askYesNo("NoahCanSwitchPatient", tr("Noah user wants to change patient"),
        tr("Do you want to allow changing patient?"));
    // A refusal ends here with 0, before the question about unsaved data. With nothing unsaved the
    // switch is allowed at once.
    if (allowed != ScreenServices::Yes)
        return 0;
    const QString unsaved = host.unsavedDataMessage();
    if (unsaved.isEmpty())
        return 1;
    const int choice = glb_data.screens().question(tr("Save Data"), tr("Parameters have changed."),
        unsaved, false, false, tr("Save to instrument(s) and session"), tr("Save instrument(s)"),
        tr("Save to session"), tr("Proceed without saving"));
    // The buttons answer Yes, No and Extra in their order. The fourth, to proceed without saving,
    // matches no branch and writes nothing. In the last condition the choice is tested first, so
    // that saveToNoah runs only for "Save to session".
    if (choice == ScreenServices::Yes)
        host.writeAndSaveAll();
    else if (choice == ScreenServices::No)
        host.writeToAllDevices();
    else if (choice == ScreenServices::Extra && saveToNoah() != 0)
        glb_data.screens().warning("NoahError",
            QCoreApplication::translate("FinalizationScreen", "Error on save!"),
            QCoreApplication::translate("FinalizationScreen",
                "An error ocurred while saving data to database. Saving to database failed!"),
            false);
    host.setChangesHandled(true);
    return 1;
}
