#include "ui/mainwindow/mainwindow.h"

#include "app/quilldata.h"
#include "cloud/tidewell.h"

// The ear's sessions are fetched anew; what the service holds is told, and an
// instrument without stored sessions loses the serial number typed for it.
void MainWindow::retrieveDataSimulateKD(const QString &serial, short side)
{
    const QString chosenSide = side == 0 ? tr("Left") : tr("Right");
    const QString otherSide = side == 0 ? tr("Right") : tr("Left");
    if (side == 0)
        glb_data.clearCloudSessions1();
    else
        glb_data.clearCloudSessions2();
    Tidewell tidewell;
    tidewell.retrieveSessions(serial, side);
    if (glb_data.cloudStatus == QLatin1String("NotConnected")) {
        information("KDsessionLoadSimulate", tr("Retrieve data error"),
                    tr("Some error with cloud database - no connection established. Unable to complete your request."),
                    false);
        return;
    }
    if (!tidewell.retrievedEarMatches())
        information("KDSideValidation", tr("Information!"),
                    tr("Database record for %1 simulated instrument indicates it was fit on the %2.")
                            .arg(chosenSide, otherSide)
                        + "\n\n" + tr("You may view it on this side with no issues."),
                    false);
    if (glb_data.cloudSides[side == 0 ? 0 : 1].sessionPrograms.isEmpty()) {
        information("KDsessionLoadSimulate", tr("Retrieve data results"),
                    tr("No past fitting session data found in cloud database for serial number %1").arg(serial), false);
        GenericAmp &typedFor = glb_data.ha1.getSimulatedSerialNumber() == serial ? glb_data.ha1 : glb_data.ha2;
        typedFor.clearSimulatedSerialNumber();
    }
}

// Without a connection nothing can be offered; the fitting goes on and what is
// saved waits in the queue. The picker of the sessions joins with the stored
// session picker.
void MainWindow::openCloudSession(short ear)
{
    if (glb_data.cloudStatus == QLatin1String("NotConnected")) {
        critical("Internet Connection problem", tr("Warning!  Check Internet Connection"),
                 tr("TQM is unable to connect to the cloud database.  Check your internet connection, and detect "
                    "the instruments again.\n\nOr, you may proceed with the fitting and the data will be sent to "
                    "the database once connection is restored."),
                 false);
        return;
    }
    if (glb_data.cloudSides[ear == 0 ? 0 : 1].sessionPrograms.isEmpty())
        information("No session saved", tr("No saved sessions found."), tr("Session must first be saved."), false);
}
