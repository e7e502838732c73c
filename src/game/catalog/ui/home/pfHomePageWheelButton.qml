FloatingButton { emblem: "wheel" }
