PentaOption { premium: true }
