#include "ui/instrument/programmeraccessnotice.h"

#include <cstring>

#include <QCoreApplication>

#include "platform/serial/deviceaccess.h"

namespace
{

// The interface types of the serial box and of the USB programmer.
constexpr int serialBox = 4;
constexpr int usbProgrammer = 5;

// The text with the device as %1 and the reason as %2; empty without a problem.
QString noticeOf(const platform::DeviceProblem &problem, const QString &text)
{
    if (problem.device.empty())
        return QString();
    return text.arg(QString::fromStdString(problem.device),
        QString::fromLocal8Bit(std::strerror(problem.error)));
}

} // namespace

QString programmerAccessNotice(int interfaceType)
{
    if (interfaceType == serialBox)
        return noticeOf(platform::DeviceAccess::serialBox(),
            QCoreApplication::translate("Instrument",
                "\nThe ZO-301 box is connected at %1, but this user may not open it (%2).\n"
                "Add the user to the dialout group (sudo adduser $USER dialout), then log in "
                "again.\n"));
    if (interfaceType == usbProgrammer)
        return noticeOf(platform::DeviceAccess::usbProgrammer(),
            QCoreApplication::translate("Instrument",
                "\nThe USB programmer is connected at %1, but this user may not open it (%2).\n"
                "Install the udev rule 60-krt.rules as the README says, then plug the "
                "programmer in again.\n"));
    return QString();
}
