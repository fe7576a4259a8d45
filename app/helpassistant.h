#ifndef APP_HELPASSISTANT_H
#define APP_HELPASSISTANT_H

#include <memory>

#include <QString>

class QProcess;

// Shows the program's help in the outside help viewer, which runs as a child
// process in its remote-control mode and takes its commands on standard input.
// The viewer is started at the first help request and then reused while it runs.
class HelpAssistant
{
public:
    HelpAssistant();
    ~HelpAssistant();
    HelpAssistant(const HelpAssistant &) = delete;
    HelpAssistant &operator=(const HelpAssistant &) = delete;

    // Shows the page (such as "tuning.html"), starting the viewer with the
    // language's collection when it is not running.
    void showDocumentation(const QString &page, const QString &language);

private:
    bool startAssistant(const QString &language);

    std::unique_ptr<QProcess> process;
};

#endif
