// The window code of the program.
