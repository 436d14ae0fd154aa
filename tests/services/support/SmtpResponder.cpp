#include "tests/platform/net/TestSmtpServer.cpp"
