namespace zentiq {}
