/*
 * Builds the host only when the command line calls back, from the options as they stand at that
 * moment.
 */
#include "apps/host/CommandLine.h"
#include "apps/host/Host.h"
#include "apps/host/HugePages.h"

int main(int argc, char** argv) {
    host::UseHugePages();
    host::HostOptions options{.presentation = host::Presentation::Window};
    host::CommandLine commandLine("bowshot", "A bow-shooting game.", options);
    return commandLine.Run(argc, argv, [&] { host::Host(options).Play(); });
}
