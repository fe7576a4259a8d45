#ifndef TESTS_BRIDGE_TESTPAIR_H
#define TESTS_BRIDGE_TESTPAIR_H

#include "bridge/g_common.h"
#include "bridgetestdriver.h"

// A family class as the bridge expects one: it creates both drivers, starts on
// the left ear and deletes the drivers in its clean-up step.
class TestPair : public G_Common
{
    Q_OBJECT
public:
    TestPair();

    BridgeTestDriver &left() const { return static_cast<BridgeTestDriver &>(*m_left); }
    BridgeTestDriver &right() const { return static_cast<BridgeTestDriver &>(*m_right); }
    bool disposed() const { return m_left == nullptr; }

protected:
    void cleanUp(bool disposing) override;
};

#endif
