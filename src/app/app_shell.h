#pragma once
// The composition root: Qt implementations, the interface, QML and the optional test driver.
namespace md {
int runMatchday(int argc, char** argv);
}
