/*
 * Gives the pair its drivers; amp aliases one of them, so cleanUp resets all three pointers
 * together.
 */
#include "testpair.h"

TestPair::TestPair()
{
    m_left = new BridgeTestDriver(0);
    m_right = new BridgeTestDriver(1);
    amp = m_left;
}

void TestPair::cleanUp(bool disposing)
{
    if (!disposing)
        return;
    delete m_left;
    delete m_right;
    m_left = m_right = amp = nullptr;
}
