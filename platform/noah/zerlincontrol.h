#ifndef PLATFORM_NOAH_ZERLINCONTROL_H
#define PLATFORM_NOAH_ZERLINCONTROL_H

#include <string>
#include <thread>

namespace zerlin
{

class ZerlinFolder;

// The module's own thread, on which it calls the program's exports back, as
// NOAH's module does. It first runs the lines of the folder's "script.txt", then
// serves the lines that arrive on a UNIX-domain socket (the folder's
// "control.sock", or [control] socket of zerlin.ini), one connection at a time:
//   event <code> <arg>   calls EventHandler(code, arg), answers "done"
//   callback <code>      calls CallBackHandler(code), answers "answer <result>"
// Each answer also goes as "<line> -> <answer>" to "answers.log". The module
// holds no lock of its own while it calls back.
class ZerlinControl
{
public:
    explicit ZerlinControl(ZerlinFolder &folder);
    ~ZerlinControl();
    ZerlinControl(const ZerlinControl &) = delete;
    ZerlinControl &operator=(const ZerlinControl &) = delete;

    void start();
    // Ends the thread once the line it runs has returned.
    void stop();

private:
    void run();
    void serveClient(int client);
    std::string execute(const std::string &line);
    bool readLine(int client, std::string &line);

    ZerlinFolder &folder;
    std::thread worker;
    std::string socketPath;
    int listener = -1;
    int wake[2] = { -1, -1 };
};

} // namespace zerlin

#endif
