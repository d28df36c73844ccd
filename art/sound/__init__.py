"""Music and sound effects: everything under assets/audio/."""
