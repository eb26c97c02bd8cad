// The program that only makes the precompiled headers of the window tests.
int main() { return 0; }
