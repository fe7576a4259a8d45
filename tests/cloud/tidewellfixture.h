#ifndef TESTS_CLOUD_TIDEWELLFIXTURE_H
#define TESTS_CLOUD_TIDEWELLFIXTURE_H

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

// A fresh working and configuration folder per test, logging on, and the data
// folder's queue file at hand.
class TidewellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString queueFile() const;
    QStringList queuedIds() const;
    QString read(const QString &name) const;

    QString previous;
    QString folder;
};

#endif
