// The pass code of the Velion4 and Velion6 manufacturer data, kept as Base64
// text in the installation's "krt-conf.xml". It is a secret: it is never logged
// or shown, and it goes nowhere but to the family library.
#include "instrument/genericamp.h"

#include <QDomDocument>

#include "app/base64codec.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "files/xmlprepass.h"

int GenericAmp::readMdaPasscode()
{
    QDomDocument document;
    if (!XmlPrePass::parseFile(
            "krt-conf.xml", { XmlPrePass::settingsFileLength }, true, document)) {
        glb_data.screens().warning("Config file Error", tr("Error"),
            tr("Can't load config file. Make sure it's present, and valid."), false);
        return 0;
    }
    const QDomNodeList elements = document.elementsByTagName("disc-analogue");
    const QString text = elements.isEmpty() ? QString() : elements.at(0).firstChild().nodeValue();
    return Base64Codec().decode(text).toInt();
}
