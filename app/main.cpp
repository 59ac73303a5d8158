#include <cstdio>

int main() {
    std::fputs("sniper: the front ends are being built\n", stderr);
    return 1;
}
