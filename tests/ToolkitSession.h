#pragma once

// Starts the toolkit for a program that is not the generator itself (the
// test suite, the benchmarks), with the PNG loader registered as the real
// program registers it, and shuts it down again when it goes.
class ToolkitSession
{
public:
    ToolkitSession(int& argc, char** argv);
    ~ToolkitSession();
    ToolkitSession(const ToolkitSession&) = delete;
    ToolkitSession& operator=(const ToolkitSession&) = delete;

    // False when the toolkit could not start, typically for want of a
    // display; a message saying so has been printed.
    bool IsRunning() const { return m_running; }

private:
    bool m_running = false;
};
