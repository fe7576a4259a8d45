#include "files/calderprogramfile.h"

#include <QDomNodeList>
#include <QFile>

#include "files/programfilepath.h"
#include "files/programtext.h"

bool CalderProgramFile::open(short modelId)
{
    name = fileNameOf(modelId);
    doc = QDomDocument();
    if (name.isEmpty()) {
        error = "the model names no program file: ";
        return false;
    }
    return parse(ProgramFilePath::fromNative(name), doc, error);
}

QString CalderProgramFile::fileNameOf(short modelId)
{
    QDomDocument conf;
    QString ignored;
    if (!parse("krt-conf.xml", conf, ignored))
        return QString();
    const QString id = QString::number(modelId);
    QString found;
    const QDomNodeList models = conf.elementsByTagName("model");
    for (int m = 0; m < models.size(); ++m) {
        if (firstChildText(first(models.item(m), "model-id")) == id)
            found = firstChildText(first(models.item(m), "program-file"));
    }
    return found;
}

QDomElement CalderProgramFile::first(const QDomNode &node, const QString &tag)
{
    return nth(node, tag, 0);
}

QDomElement CalderProgramFile::nth(const QDomNode &node, const QString &tag, int k)
{
    if (node.isDocument())
        return node.toDocument().elementsByTagName(tag).item(k).toElement();
    return node.toElement().elementsByTagName(tag).item(k).toElement();
}

QString CalderProgramFile::firstChildText(const QDomElement &element)
{
    return element.firstChild().nodeValue();
}

short CalderProgramFile::shortOf(const QString &text)
{
    return text.toShort(nullptr, 10);
}

bool CalderProgramFile::parse(const QString &path, QDomDocument &document, QString &message)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        message = file.errorString() + ": ";
        return false;
    }
    if (file.size() > ProgramText::maximumSize) {
        message = "the file is too large for a program file: ";
        return false;
    }
    int line = 0;
    int column = 0;
    if (document.setContent(file.read(ProgramText::maximumSize), &message, &line, &column))
        return true;
    message = QString("%1 (line %2, column %3): ").arg(message).arg(line).arg(column);
    return false;
}
