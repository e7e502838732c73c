PentaOption {}
