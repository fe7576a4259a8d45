/*
 * Tests the search for programming devices that the current user may not open, using a made-up
 * device tree in a temporary folder. SetUp builds the sys and dev folders and points
 * SerialPortList at them. A test then locks nodes and runs the search in a child process, which
 * sends its findings back through a pipe as one text: serial device, error, USB device, error.
 */
#include "platform/serial/deviceaccess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/serial/serialportlist.h"

namespace fs = std::filesystem;

namespace
{

// Creates the parent folders first, because an ofstream does not; an empty text leaves an empty
// file.
void writeFile(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A device tree with the ZO-301 box on ttyUSB0, the FTDI programmer on USB bus 1
// as device 4 and the HID programmer as hidraw3; each node is a file only its
// owner may open.
class DeviceAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the Xs in place, so this must be a writable array and not a pointer to
        // a literal.
        char name[] = "/tmp/krt-deviceaccess-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        // mkdtemp gives access to the owner alone, but the child running as nobody has to pass
        // through this folder.
        fs::permissions(
            root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        writeFile(root / "sys/class/tty/ttyUSB0/uevent", "MAJOR=188\nDEVNAME=ttyUSB0\n");
        fs::create_directories(root / "sys/class/tty/ttyUSB0/device");
        fs::create_directories(root / "dev/serial/by-id");
        // The target is relative to by-id: two levels up is dev, so the link leads to dev/ttyUSB0.
        fs::create_symlink(
            "../../ttyUSB0", root / "dev/serial/by-id/usb-Acme_ZO-301_A1B2-if00-port0");
        const fs::path usb = root / "sys/bus/usb/devices/1-2";
        writeFile(usb / "idVendor", "0403\n");
        writeFile(usb / "idProduct", "6001\n");
        // Bus 1 and device 4, padded to three digits each, give the node dev/bus/usb/001/004.
        writeFile(usb / "busnum", "1\n");
        writeFile(usb / "devnum", "4\n");
        writeFile(root / "sys/bus/usb/devices/1-2:1.0/bInterfaceNumber", "00\n");
        writeFile(root / "sys/class/hidraw/hidraw3/device/uevent",
            "DRIVER=hid-generic\nHID_ID=0003:00002047:00000884\nHID_NAME=Programmer\n");
        for (const char *node : { "dev/ttyUSB0", "dev/bus/usb/001/004", "dev/hidraw3" }) {
            writeFile(root / node, "");
            // Nodes start out open to everyone; a test takes the rights away with lockNode.
            fs::permissions(root / node,
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                    | fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        }
        // Every folder may be passed by anyone, so that only the nodes refuse.
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root)) {
            // is_directory follows links, so links are ruled out separately.
            if (entry.is_directory() && !entry.is_symlink())
                fs::permissions(entry.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec
                        | fs::perms::others_read);
        }
        platform::SerialPortList::setRoot(root.string());
    }

    void TearDown() override
    {
        // The root setting outlives the fixture and must not go on naming the folder that is
        // removed next.
        platform::SerialPortList::setRoot("");
        // Locked nodes do not hinder this, since deleting a file needs rights on its folder, not
        // on the file.
        fs::remove_all(root);
    }

    void lockNode(const char *node) { fs::permissions(root / node, fs::perms::none); }

    // What the search finds as a user without rights on the locked nodes: root
    // passes every permission, so a child process runs it as nobody.
    std::string problemsAsAUser()
    {
        int ends[2];
        if (pipe(ends) != 0)
            return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            ::close(ends[0]);
            // The group has to change first, because setgid is refused once root has been given
            // up. A run that is not root keeps its user.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
            const platform::DeviceProblem serial = platform::DeviceAccess::serialBox();
            const platform::DeviceProblem usb = platform::DeviceAccess::usbProgrammer();
            const std::string text = serial.device + "|" + std::to_string(serial.error) + "|"
                + usb.device + "|" + std::to_string(usb.error);
            const ssize_t written = write(ends[1], text.data(), text.size());
            // _exit skips the exit handlers and stream buffers copied from the parent, so the test
            // program's own ending does not run twice.
            _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 3);
        }
        ::close(ends[1]);
        std::string text;
        char buffer[512];
        ssize_t n = 0;
        // read returns 0 once the child has ended, but only because the parent closed its own
        // write end above; otherwise this loop would wait forever.
        while ((n = read(ends[0], buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<size_t>(n));
        ::close(ends[0]);
        int status = 0;
        // Collects the child so that no zombie stays behind. Its exit code is not passed on, so a
        // child that failed early shows up as a text that does not match.
        waitpid(child, &status, 0);
        return text;
    }

    fs::path root;
};

TEST_F(DeviceAccessTest, DevicesThisUserMayNotOpenAreNamed)
{
    lockNode("dev/ttyUSB0");
    lockNode("dev/bus/usb/001/004");
    const std::string r = root.string();
    // 13 is EACCES on Linux, permission denied.
    EXPECT_EQ(problemsAsAUser(), r + "/dev/ttyUSB0|13|" + r + "/dev/bus/usb/001/004|13");
}

TEST_F(DeviceAccessTest, TheHidProgrammerIsFoundThroughItsHidrawNode)
{
    lockNode("dev/hidraw3");
    // The first half says that the serial box is no problem: no name and error 0. The open USB
    // node does not hide the locked hidraw node.
    EXPECT_EQ(problemsAsAUser(), "|0|" + root.string() + "/dev/hidraw3|13");
}

TEST_F(DeviceAccessTest, DevicesThatOpenOrAreAbsentAreNoProblem)
{
    EXPECT_EQ(problemsAsAUser(), "|0||0");
    // Without the sys folder no device is listed, so the locked node left in dev is not reported.
    fs::remove_all(root / "sys");
    lockNode("dev/ttyUSB0");
    EXPECT_EQ(problemsAsAUser(), "|0||0");
}

} // namespace
