PillTab {}
