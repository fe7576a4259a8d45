#include "files/calderprogramfile.h"

#include <QDomNodeList>
#include <QDir>

#include "files/programfilepath.h"
#include "files/programtext.h"
#include "files/xmlprepass.h"

bool CalderProgramFile::open(short modelId)
{
    name = fileNameOf(modelId);
    doc = QDomDocument();
    if (name.isEmpty()) {
        error = "the model names no program file: ";
        return false;
    }
    const QString path = ProgramFilePath::inFolder(QDir::currentPath(), name);
    if (path.isEmpty()) {
        error = "the program file is not a file of the program folder: ";
        return false;
    }
    return parse(path, doc, error);
}

QString CalderProgramFile::fileNameOf(short modelId)
{
    QDomDocument conf;
    if (!XmlPrePass::parseFile("krt-conf.xml", {XmlPrePass::settingsFileLength}, false, conf))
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
    if (XmlPrePass::parseFile(path, {ProgramText::maximumSize}, false, document, &message))
        return true;
    message += ": ";
    return false;
}
