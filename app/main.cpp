#include <cstdio>
int main() { std::puts("lumbo"); return 0; }
