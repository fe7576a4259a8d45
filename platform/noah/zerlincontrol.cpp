/*
 * Runs callback lines on a worker thread, first from the script file and then from a local socket.
 * start prepares the socket and the wake pipe before the thread exists, and run passes each line
 * to execute, which looks up the program's handler, calls it and logs the answer. stop writes to
 * the pipe that both waiting points poll, joins the thread, and only then closes the descriptors
 * the thread was using.
 */
#include "platform/noah/zerlincontrol.h"

#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

#include "platform/noah/zerlin.h"
#include "platform/noah/zerlinfolder.h"

namespace zerlin
{

ZerlinControl::ZerlinControl(ZerlinFolder &folder)
    : folder(folder)
{
}

ZerlinControl::~ZerlinControl()
{
    // A std::thread destroyed while still joinable ends the process, so the worker is joined here.
    stop();
}

void ZerlinControl::start()
{
    if (worker.joinable())
        return;
    socketPath = folder.setting("control/socket", folder.filePath("control.sock"))
                     .toString()
                     .toStdString();
    if (pipe(wake) != 0)
        wake[0] = wake[1] = -1;
    listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The strict comparison leaves room for the terminating NUL in sun_path.
    if (listener >= 0 && socketPath.size() < sizeof(address.sun_path)) {
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
        // A socket file left by an earlier run would make bind fail.
        unlink(socketPath.c_str());
        if (bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
            || listen(listener, 4) != 0) {
            close(listener);
            listener = -1;
        }
    }
    worker = std::thread([this] { run(); });
}

// Joins the worker, so it must not be called from a handler that execute is running.
void ZerlinControl::stop()
{
    if (!worker.joinable())
        return;
    const char byte = 0;
    // The byte is never read, so the pipe stays readable and each later poll sees the stop as
    // well.
    if (write(wake[1], &byte, 1) != 1)
        shutdown(listener, SHUT_RDWR);
    worker.join();
    for (int fd : { listener, wake[0], wake[1] })
        if (fd >= 0)
            close(fd);
    listener = wake[0] = wake[1] = -1;
    unlink(socketPath.c_str());
}

void ZerlinControl::run()
{
    std::istringstream script(folder.readText("script.txt"));
    for (std::string line; std::getline(script, line);)
        if (!line.empty())
            execute(line);
    while (listener >= 0) {
        pollfd watched[2] = { { listener, POLLIN, 0 }, { wake[0], POLLIN, 0 } };
        if (poll(watched, 2, -1) < 0 || watched[1].revents != 0)
            return;
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            serveClient(client);
            close(client);
        }
    }
}

void ZerlinControl::serveClient(int client)
{
    // An unfinished last line is dropped when the client hangs up, as readLine then returns false.
    for (std::string line; readLine(client, line);) {
        const std::string answer = execute(line) + "\n";
        // Without MSG_NOSIGNAL a client that has gone away would raise SIGPIPE, which by default
        // ends the process.
        if (send(client, answer.data(), answer.size(), MSG_NOSIGNAL) < 0)
            return;
    }
}

bool ZerlinControl::readLine(int client, std::string &line)
{
    line.clear();
    for (;;) {
        pollfd watched[2] = { { client, POLLIN, 0 }, { wake[0], POLLIN, 0 } };
        if (poll(watched, 2, -1) < 0 || watched[1].revents != 0)
            return false;
        char c = 0;
        if (recv(client, &c, 1, 0) != 1)
            return false;
        if (c == '\n')
            return true;
        if (c != '\r')
            line += c;
    }
}

std::string ZerlinControl::execute(const std::string &line)
{
    std::istringstream words(line);
    std::string kind;
    int code = 0;
    int arg = 0;
    // Missing numbers stay 0: "callback 4" gives code 4 and arg 0.
    words >> kind >> code >> arg;
    std::string answer = "unknown line";
    if (kind == "event") {
        const auto handler = reinterpret_cast<EventHandler>(dlsym(RTLD_DEFAULT, "EventHandler"));
        // The comma expression calls the handler first and then yields "done".
        answer = handler ? (handler(code, arg), "done") : "no host";
    } else if (kind == "callback") {
        const auto handler
            = reinterpret_cast<CallBackHandler>(dlsym(RTLD_DEFAULT, "CallBackHandler"));
        answer = handler ? "answer " + std::to_string(handler(code)) : "no host";
    }
    folder.appendLine("answers.log", line + " -> " + answer);
    return answer;
}

} // namespace zerlin
