#include <QDir>
#include <QTranslator>

#include "app/confquery.h"
#include "app/outsideprogram.h"
#include "app/quilldata.h"
#include "app/singleapplication.h"
#include "app/splashscreen.h"
#include "app/version.h"
#include "cloud/tidewell.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

void installStartupTranslator(QApplication &app)
{
    // Lives for the rest of the run beneath the main window's own translator.
    static QTranslator translator;
    translator.load("lang_" + QLocale::system().name());
    app.installTranslator(&translator);
}

} // namespace

int main(int argc, char *argv[])
{
    SingleApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    glb_data.companyName = confSetting("company-name");
    glb_data.appTitle = confSetting("app-title");
    glb_data.softwareVersion = programVersion;
    QCoreApplication::setApplicationName(glb_data.appTitle);

    showSplashScreen(7);
    if (glb_data.dbType() == 999)
        installStartupTranslator(app);
    startOutsideProgram(
        programVersion, glb_data.companyName, glb_data.appTitle, glb_data.dbType() == 999);

    int result = 0;
    {
        MainWindow window;
        window.show();
        if (glb_data.dbType() == 777) {
            Tidewell tidewell;
            tidewell.sendXMLfilesFromDb();
        }
        QApplication::setActiveWindow(&window);
        result = app.exec();
    }
    // Closed here, while Qt's SQL can still free the statements kept on it;
    // at static destruction its list of connections may be gone.
    glb_data.closeDatabase();
    return result;
}
