// The pass code of the Velion4 and Velion6 manufacturer data, kept as Base64
// text in the installation's "krt-conf.xml". It is a secret: it is never logged
// or shown, and it goes nowhere but to the family library.
#include "instrument/genericamp.h"

#include <QDomDocument>
#include <QFile>

#include "app/base64codec.h"
#include "app/quilldata.h"

int GenericAmp::readMdaPasscode()
{
    QFile file("krt-conf.xml");
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        glb_data.screens().warning("Config file Error", tr("Error"),
                                   tr("Can't load config file. Make sure it's present, and valid."), false);
        return 0;
    }
    const QDomNodeList elements = document.elementsByTagName("disc-analogue");
    const QString text = elements.isEmpty() ? QString() : elements.at(0).firstChild().nodeValue();
    return Base64Codec().decode(text).toInt();
}
