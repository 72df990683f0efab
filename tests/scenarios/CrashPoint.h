#pragma once

#include <string>

// A SQLite file layer for crash tests: it counts the writes, syncs and truncations made to the files in
// one folder and kills the process with SIGKILL just before the one numbered `killAt` (from 1), as a
// power cut or kill -9 at that point would leave the disk. Install it in the process to be killed, before
// anything opens a database there.
namespace crashpoint {

void install(const std::string& folder, long killAt);
// Writes, syncs and truncations so far to files in the folder.
long ioCount();

}  // namespace crashpoint
