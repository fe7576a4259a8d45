#ifndef CLOUD_TIDEWELL_H
#define CLOUD_TIDEWELL_H

#include <QMap>
#include <QObject>
#include <QString>

// Binding to the outside cloud transfer library "Tidewell" and its local queue
// "Tidewell.db" of transfers the service did not take. Short-lived: every user
// makes one, calls it and lets it go.
class Tidewell : public QObject {
    Q_OBJECT

public:
    explicit Tidewell(QObject *parent = nullptr);
    ~Tidewell() override;

    void load(const QString &baseName);
    void setCredential1(const QString &value);
    void setCredential2(const QString &value);

    QString kdSaveProgramResult(const QString &credentialA, const QString &credentialB,
                                const QString &document);

    void writeXmlToDb(const QString &document);
    void deleteXmlFromDb(int id);
    QMap<int, QString> readXmlFromDb();
    QString queuedStatus(const QString &queued) const;
    void sendXMLfilesFromDb();

    // The access value the library expects as its two credentials, a setting of
    // the deployment (never shown or logged).
    static QString cloudAccessValue();

private:
    using SaveEntry = const char *(*)(const char *, const char *, const char *);

    bool openQueue();
    void closeQueue();

    QString credential1;
    QString credential2;
    SaveEntry saveProgramResult = nullptr;
};

#endif
