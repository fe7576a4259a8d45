#include "ferrowfixture.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/clock.h"

namespace
{

// The box simulator runs in a child process at the far end of the pseudo-terminal,
// on the system clock, as a real box answers from outside the program. The test
// sets the box's reply delay through a pipe, which the child reads before it
// takes in each request.
class RemoteBoxTest : public FerrowTest
{
protected:
    void SetUp() override
    {
        FerrowTest::SetUp();
        platform::setClock(nullptr);
        int ends[2] = { -1, -1 };
        ASSERT_EQ(pipe(ends), 0);
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[1]);
            serve(ends[0]);
            _exit(0);
        }
        ::close(ends[0]);
        control = ends[1];
    }

    void TearDown() override
    {
        KV_Close();
        if (control >= 0)
            ::close(control);
        if (child > 0) {
            int status = 0;
            waitpid(child, &status, 0);
        }
        FerrowTest::TearDown();
    }

    void setReplyDelayMs(uint32_t ms)
    {
        ASSERT_EQ(write(control, &ms, sizeof ms), static_cast<ssize_t>(sizeof ms));
    }

    pid_t child = -1;
    int control = -1;

private:
    // Answers until the test closes its end of the pipe, a minute at most.
    void serve(int commands)
    {
        fcntl(commands, F_SETFL, fcntl(commands, F_GETFL) | O_NONBLOCK);
        simulator.setReaderElsewhere(true);
        const uint64_t end = platform::nowMs() + 60000;
        while (platform::nowMs() < end) {
            uint32_t ms = 0;
            const ssize_t n = read(commands, &ms, sizeof ms);
            if (n == 0)
                return;
            if (n == static_cast<ssize_t>(sizeof ms))
                simulator.setReplyDelayMs(ms);
            simulator.pump();
            platform::sleepMs(1);
        }
    }
};

TEST_F(RemoteBoxTest, LateReplyFromTheBoxIsNeverTakenForTheNextReadsData)
{
    ASSERT_EQ(KV_Init(), noError);
    const Bytes first(16, 0xAA);
    const Bytes second(16, 0x55);
    ASSERT_EQ(KV_WriteRAM(0, 16, first.data()), noError);
    ASSERT_EQ(KV_WriteRAM(256, 16, second.data()), noError);

    Bytes buffer(16, 0);
    setReplyDelayMs(600);
    EXPECT_EQ(KV_ReadRAM(0, 16, buffer.data()), errKVCommTimeout);
    setReplyDelayMs(0);
    EXPECT_EQ(KV_ReadRAM(256, 16, buffer.data()), noError);
    EXPECT_EQ(buffer, second);
    EXPECT_EQ(KV_ReadRAM(0, 16, buffer.data()), noError);
    EXPECT_EQ(buffer, first);
}

} // namespace
