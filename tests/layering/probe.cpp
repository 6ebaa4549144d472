// Includes the one header the build names, to show which layers a target sees.
#include PROBE_HEADER

int main() {
    return 0;
}
