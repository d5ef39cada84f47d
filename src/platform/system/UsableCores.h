#pragma once

namespace platform {

// The cores this process may run on: those of its CPU affinity (taskset, a container's share),
// at least 1. std::thread::hardware_concurrency counts every core of the machine instead.
unsigned UsableCores();

}  // namespace platform
