#ifndef INSTRUMENT_MODELLIBRARY_H
#define INSTRUMENT_MODELLIBRARY_H

#include <QHash>
#include <QString>
#include <QStringList>

class QDomElement;
class QuillData;

// The organisation's instrument families and models ("HA-library" of
// "krt-conf.xml") with their properties, and the named microphone, receiver and
// telecoil responses. Every per-model table is keyed by the model key (family,
// " -> ", model). The global data object owns the one library of the run; the
// instrument screen reads it on construction and every screen and the code
// below them answer their model questions from it.
class ModelLibrary
{
public:
    // Family + " -> " + model; empty when both are empty.
    static QString modelKey(const QString &family, const QString &model);
    // The serial-number style code 0 to 5 of a (trimmed) serialNumberStyle text;
    // 0 for any other text.
    static int serialStyleCode(const QString &styleText);

    // Reads the library from the configuration file into these tables and the
    // program-wide model tables of data. A file that cannot be read leaves every
    // table empty.
    void load(const QString &fileName, QuillData &data);

    // Look-ups by model id: the first key in table order whose model id matches.
    bool isModelIdKnown(int modelId) const;
    QString modelNameForId(int modelId) const;
    // -1 when the id is unknown or its model has no amplifier type.
    int ampTypeForId(int modelId) const;
    QString microphoneNameForId(int modelId) const;
    QString receiverNameForId(int modelId) const;
    QStringList microphoneResponse(const QString &name) const;
    QStringList receiverResponse(const QString &name) const;
    QStringList telecoilResponse(const QString &name) const;

    QStringList modelKeys;
    QHash<QString, QString> familyByKey;
    QHash<QString, QString> styleByKey;
    QHash<QString, int> serialStyleByKey;
    QHash<QString, QString> micByKey;
    QHash<QString, QString> receiverByKey;
    QHash<QString, QString> receiverThinTubeByKey;
    QHash<QString, QString> telecoilByKey;
    QHash<QString, QString> preampGainByKey;
    QHash<QString, QString> telecoilPreampGainByKey;
    QHash<QString, QString> specificationByKey;
    QHash<QString, int> modelIdByKey;
    QHash<QString, int> ampTypeByKey;
    QHash<QString, QString> modelLinkByKey;
    QHash<QString, QString> shipProgramFileByKey;
    QHash<QString, QStringList> microphoneResponses;
    QHash<QString, QStringList> receiverResponses;
    QHash<QString, QStringList> telecoilResponses;

private:
    void clear(QuillData &data);
    void readModel(const QString &key, const QDomElement &model, QuillData &data);
    static void readResponses(const QDomElement &list, QHash<QString, QStringList> &responses);
    QString keyForModelId(int modelId) const;
};

#endif
