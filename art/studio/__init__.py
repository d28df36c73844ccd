"""What all the art shares: one camera, one light, one palette, and the way to assets/."""
