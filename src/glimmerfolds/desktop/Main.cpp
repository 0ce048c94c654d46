// Program entry of glimmerfolds2. The window, launch settings and the game object are wired
// here as the framework lands.
int main() { return 0; }
