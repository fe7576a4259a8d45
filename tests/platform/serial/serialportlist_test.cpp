/*
 * Checks how serial ports are found, numbered and named, against a made-up copy of the kernel's
 * tty folders. The fixture builds that tree in a folder of its own and points the list at it with
 * setRoot, which is called on the class and not on one list. Each test lays out its ttys and links
 * before it calls scan(), then compares the names and paths that come out.
 */
#include "platform/serial/serialportlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

class SerialPortListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::current_path() / ("ports-" + std::to_string(getpid()));
        // Process ids come round again, so an ended run may have left a folder of this name, and
        // its ttys would be counted too.
        fs::remove_all(root);
        fs::create_directories(root / "sys/class/tty");
        fs::create_directories(root / "dev/serial/by-id");
        platform::SerialPortList::setRoot(root.string());
    }
    void TearDown() override
    {
        platform::SerialPortList::setRoot("");
        fs::remove_all(root);
    }

    // Without the device entry a tty has no hardware behind it: tty1 below is left out of the list
    // for that reason alone.
    void addTty(const std::string &name, const std::string &uevent, bool withDevice = true)
    {
        const fs::path folder = root / "sys/class/tty" / name;
        fs::create_directories(withDevice ? folder / "device" : folder);
        std::ofstream(folder / "uevent") << uevent;
    }
    // The target is stored as written and counts from by-id, so ../../ttyUSB0 means dev/ttyUSB0.
    // No node is made there: the link dangles and only its target's name can be matched.
    void addById(const std::string &link, const std::string &target)
    {
        fs::create_symlink(target, root / "dev/serial/by-id" / link);
    }
    std::string dev(const std::string &node) const { return (root / "dev" / node).string(); }

    fs::path root;
};

TEST_F(SerialPortListTest, PortsAreNumberedInKernelNameOrderWithTheirByIdNames)
{
    addTty("ttyUSB0", "MAJOR=188\nMINOR=0\nDEVNAME=ttyUSB0\n");
    addTty("ttyS0", "DEVNAME=ttyS0\n");
    addTty("ttyACM1", "DEVNAME=ttyACM1\n");
    addTty("tty1", "DEVNAME=tty1\n", false);
    addById("usb-Acme_ZO-301_A1B2-if00-port0", "../../ttyUSB0");

    platform::SerialPortList list;
    ASSERT_TRUE(list.scan());
    ASSERT_EQ(list.ports().size(), 3u);
    // The order is that of the names as text, A before S before U, not the order of adding;
    // numbers start at 1.
    EXPECT_EQ(list.ports()[0].friendlyName, "ttyACM1 (COM1)");
    EXPECT_EQ(list.ports()[1].friendlyName, "ttyS0 (COM2)");
    EXPECT_EQ(list.ports()[2].friendlyName, "usb-Acme_ZO-301_A1B2-if00-port0 (COM3)");
    EXPECT_EQ(list.devicePath(3), dev("ttyUSB0"));
    EXPECT_EQ(list.devicePath(1), dev("ttyACM1"));
    EXPECT_EQ(list.devicePath(4), "");
}

TEST_F(SerialPortListTest, DevicePathComesOnlyFromTheKernelsNodeName)
{
    // Four nodes that must drop out: one climbing out of dev, one absolute, one with a space, one
    // with no DEVNAME. A subfolder, as in usb/ttyE0, is allowed.
    addTty("ttyA", "DEVNAME=../../etc/passwd\n");
    addTty("ttyB", "DEVNAME=/etc/passwd\n");
    addTty("ttyC", "DEVNAME=tty C\n");
    addTty("ttyD", "MAJOR=4\n");
    addTty("ttyE", "DEVNAME=usb/ttyE0\n");
    // A descriptive name that tries to pass for another port number or path.
    addById("ZO-301 (COM9) ;x", "../../ttyE");

    platform::SerialPortList list;
    ASSERT_TRUE(list.scan());
    ASSERT_EQ(list.ports().size(), 1u);
    // Each space, bracket and semicolon becomes one underscore, so the only bracketed COM number
    // left is the list's own.
    EXPECT_EQ(list.ports()[0].friendlyName, "ZO-301__COM9___x (COM1)");
    EXPECT_EQ(list.ports()[0].devicePath, dev("usb/ttyE0"));
}

TEST_F(SerialPortListTest, NoTtyClassIsNoList)
{
    platform::SerialPortList::setRoot((root / "nothing").string());
    platform::SerialPortList list;
    EXPECT_FALSE(list.scan());
    EXPECT_TRUE(list.ports().empty());
}

} // namespace
