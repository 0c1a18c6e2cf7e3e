"""The drawing kit that all the cities share."""
