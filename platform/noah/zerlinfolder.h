#ifndef PLATFORM_NOAH_ZERLINFOLDER_H
#define PLATFORM_NOAH_ZERLINFOLDER_H

#include <mutex>
#include <string>

#include <QString>
#include <QVariant>

namespace zerlin
{

// The stand-in's NOAH: one folder, named by the environment variable
// ZERLIN_FOLDER (else "zerlin" beside the library), that holds
//   zerlin.ini              [patient] name, gender; [noah] language (a
//                           Windows LANGID); [launch] info, kind, side; [limits] public, private
//                           (bytes); [results] <entry point>=<forced result>;
//                           [module] lastError; [control] socket
//   audiogram-<id>.xml      the client's audiograms, the highest id the latest
//   launch-left.xml, launch-right.xml   the private documents of the launch
//   script.txt              control lines the module thread runs first
// and receives
//   calls.log               one line per entry-point call with its result
//   answers.log             one line per control line with its answer
//   saved-<side>-public.xml, -private.xml, -products.txt, -audiogram.txt
//                           what the last write of a side stored.
// Every value is read at the moment it is needed, so a test can change the
// folder between two calls.
class ZerlinFolder
{
public:
    QString path() const;
    QString filePath(const QString &name) const;
    QVariant setting(const QString &key, const QVariant &fallback = QVariant()) const;
    // The result forced on an entry point, or -1000 when none is.
    int forcedResult(const char *entry) const;
    std::string readText(const QString &name) const;
    bool exists(const QString &name) const;
    void writeText(const QString &name, const std::string &text) const;
    void appendLine(const QString &name, const std::string &line);

private:
    std::mutex appendLock;
};

} // namespace zerlin

#endif
