"""What furnishes the park. Each model stands on the origin with its front towards -Y."""
