#include <cstdio>

int main() {
    std::printf("Halvo 0.1.0\n");
    return 0;
}
