// The cloud sessions of an instrument: those retrieved at detection for an ear
// of the connected pair, and those fetched by a typed serial number for a
// simulated instrument.
#include "ui/mainwindow/mainwindow.h"

#include <QPointer>

#include "app/quilldata.h"
#include "cloud/tidewell.h"
#include "instrument/genericamp.h"
#include "ui/patient/loadsessiondata.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgbox.h"

namespace
{

// The pickers of the connected pair's sessions and of a typed serial number's.
QPointer<LoadSessionData> cloudSessionDialog;
QPointer<LoadSessionData> simulatedSessionDialog;

bool notConnected()
{
    return glb_data.cloudStatus == QLatin1String("NotConnected");
}

bool noCloudSessions(short side)
{
    return glb_data.cloudSides[side == 0 ? 0 : 1].sessionPrograms.isEmpty();
}

// A new picker in cloud mode over the side's retrieved sessions, in place of
// the one held.
void showCloudSessions(QPointer<LoadSessionData> &held, short side, QWidget *parent)
{
    delete held;
    held = new LoadSessionData(parent);
    held->setCloudMode(true);
    held->setCloudSide(side);
    held->fillCloudSessionList();
    held->show();
}

} // namespace

// The ear's sessions are fetched anew and what the service holds is told.
void MainWindow::retrieveDataSimulateKD(const QString &serial, short side)
{
    const QString chosenSide = side == 0 ? tr("Left") : tr("Right");
    const QString otherSide = side == 0 ? tr("Right") : tr("Left");
    if (side == 0)
        glb_data.clearCloudSessions1();
    else
        glb_data.clearCloudSessions2();
    Tidewell tidewell;
    // A service that cannot be reached is told just below.
    static_cast<void>(tidewell.retrieveSessions(serial, side));
    if (notConnected()) {
        MsgBox::information("KDsessionLoadSimulate", this, tr("Retrieve data error"),
            tr("Some error with cloud database - no connection established. Unable to complete "
               "your request."),
            false);
        return;
    }
    if (!tidewell.retrievedEarMatches())
        MsgBox::information("KDSideValidation", this, tr("Information!"),
            tr("Database record for %1 simulated instrument indicates it was fit on the "
               "%2.\n\nYou may view it on this side with no issues.")
                .arg(chosenSide, otherSide),
            false);
    loadSessionSimulateKD(serial, side);
}

// An instrument without stored sessions loses the serial number typed for it,
// so that it is not taken for a retrieved one.
void MainWindow::loadSessionSimulateKD(const QString &serial, short whichSide)
{
    if (!noCloudSessions(whichSide)) {
        showCloudSessions(simulatedSessionDialog, whichSide, this);
        return;
    }
    MsgBox::information("KDsessionLoadSimulate", this, tr("Retrieve data results"),
        tr("No past fitting session data found in cloud database for serial number %1").arg(serial),
        false);
    GenericAmp &typedFor
        = glb_data.ha1.getSimulatedSerialNumber() == serial ? glb_data.ha1 : glb_data.ha2;
    typedFor.clearSimulatedSerialNumber();
}

// Without a connection nothing can be offered; the fitting goes on and what is
// saved waits in the queue.
void MainWindow::openCloudSession(short ear)
{
    if (Tuning *tuning = tuningScreen(); tuning && tuning->linked)
        tuning->setUnlinked(true);
    if (notConnected()) {
        MsgBox::critical("Internet Connection problem", this,
            tr("Warning!  Check Internet Connection"),
            tr("TQM is unable to connect to the cloud database.  Check your internet connection, "
               "and "
               "detect the instruments again.\n\nOr, you may proceed with the fitting and the data "
               "will "
               "be sent to the database once connection is restored."),
            false);
        return;
    }
    if (noCloudSessions(ear))
        MsgBox::information("No session saved", this, tr("No saved sessions found."),
            tr("Session must first be saved."), false);
    else
        showCloudSessions(cloudSessionDialog, ear, this);
}
